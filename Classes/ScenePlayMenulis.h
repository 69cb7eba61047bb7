// Word writing (modules 4, 5, 6): the child writes the English name of the colour, fruit or
// animal picked in its chooser, letter by letter in lowercase on the tracing canvas. The word
// stands faintly in the top row; a right letter lights up there and the next letter follows, a
// wrong one comes back. The finished word is spoken, the writing panel flies away and the
// pictures grow in: three things of the colour, or the fruit or animal itself; touching one
// makes it speak and jump. Close goes back to the chooser of the same category, Home to the
// menu. Reads CustomVar::kategoriSelected and CustomVar::itemSelected once, when built.
#pragma once
#include <string>
#include <vector>

#include "TracingCanvas.h"
#include "WordCelebration.h"
#include "WordTable.h"
#include "kapur/layer.h"

namespace kapur {
class ColourLayer;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

class ScenePlayMenulis : public kapur::Layer {
public:
    static constexpr int kObjectCount = WordEntry::kMaxObjects;
    static constexpr int kMiddleObject = 1;
    static constexpr float kOpeningSeconds = 4;       // until the first letter is set up
    static constexpr float kNextLetterSeconds = 1.75f;  // from a right letter to the next one

    static ScenePlayMenulis* create();
    static kapur::Scene* scene();

    ScenePlayMenulis();
    ~ScenePlayMenulis() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonCloseCallback(kapur::Ref* sender);
    virtual void ButtonHomeCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze() { frozen = false; }

    // A right letter: lights it in the top row, then the next letter or the end of the word.
    void showBenar();
    // The end of the word: the item's name, the pulsing picture, the jumping letters.
    void sApresiasi();
    void vQuest();   // "sfx/quest_menulis"
    void vQuest1();  // colours: the colour's title voice
    // The word is done: the panel flies away and the pictures grow in.
    void selesai();

    // --- for tests and the runner ------------------------------------------------------------
    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    // Null when the scene was built with a category and item that name no word.
    const WordEntry* entry() const { return word; }
    int wordLength() const { return wordLength_; }
    int letterIndex() const { return letterIndex_; }
    int currentLetter() const { return letterNumber; }
    bool wordFinished() const { return wordFinished_; }
    const TracingCanvas& canvas() const { return tracing; }
    kapur::Sprite* writingPanel() const { return panel; }
    kapur::Sprite* itemPicture() const { return picture; }
    kapur::Sprite* wordLetter(int index) const {
        return index >= 0 && index < wordLength_ ? wordLetters[index] : nullptr;
    }
    kapur::Sprite* object(int index) const { return objects[index]; }  // 0 left, 1 middle, 2 right
    const WordCelebration& wordCelebration() const { return celebration; }

private:
    // Tests the grown objects left to right: the first hit speaks and jumps.
    void touchObjects(kapur::Vec2 location);
    // Sets up the letter at the letter index.
    void setUpLetter();

    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* topPanel = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* picture = nullptr;
    kapur::ColourLayer* dim = nullptr;
    kapur::Sprite* objects[kObjectCount] = {};
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemImage* buttonClose = nullptr;
    kapur::MenuItemImage* buttonHome = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 the category's chooser

    const WordEntry* word = nullptr;  // points into the word table
    int category = 0;
    kapur::Sprite* wordLetters[WordEntry::kMaxLetters] = {};
    int wordLength_ = 0;
    int letterIndex_ = 0;
    int letterNumber = 0;  // the letter being traced, 1-26; the canvas reads it
    bool wordFinished_ = false;
    std::string objectSounds[kObjectCount];
    TracingCanvas tracing;  // shares `frozen` and `letterNumber`, so it is declared after them
    WordCelebration celebration;
};
