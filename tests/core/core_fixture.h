// A fresh director with a counting renderer and a running scene for every test.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "kapur/director.h"
#include "kapur/layer.h"
#include "kapur/null_renderer.h"
#include "kapur/scene.h"

namespace kapur_test {

constexpr double kFrame = 1.0 / 60.0;

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().purge();
        director().setRenderer(&renderer);
        scene = kapur::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override { director().purge(); }

    static kapur::Director& director() { return kapur::Director::get(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }

    kapur::NullRenderer renderer;
    kapur::Scene* scene = nullptr;  // owned by the director
};

// Counts destructions so tests can see what was freed.
template <class Base>
class Counted : public Base {
public:
    template <class... Args>
    explicit Counted(int* deaths, Args&&... args) : Base(std::forward<Args>(args)...), deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }

private:
    int* deaths_;
};

}  // namespace kapur_test
