// The phone-keypad play after the digits (module 1): a dancing telephone whose front is a
// keypad. Each digit key sounds its own touch-tone; Call, Star and # each play a tune of about
// six seconds while the telephone dances, notes fly around it and confetti falls; Stop ends a
// tune at once and puts everything back at rest. Home goes to the main menu, Close back to
// digit writing. Nothing is asked, scored or stored here.
//
// The telephone's parts are sprites of this layer moved only by timed actions; every delayed
// step is an action of one particular node (a key's re-enable on that key, the face's return to
// its blink on the face, the confetti's return behind the background on the left leg), so
// stopping that node's actions cancels the step.
#pragma once
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Animation;
class Menu;
class MenuItemImage;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

class ScenePlay01MenulisAngkaHasil : public kapur::Layer {
public:
    // The fourteen keypad keys; the digits use their own value as index.
    enum Key { kKeyCall = 10, kKeyStop, kKeyBintang, kKeyPagar, kKeyCount };
    static constexpr int kConfettiCount = 24;
    static constexpr int kNoteCount = 4;

    static ScenePlay01MenulisAngkaHasil* create();
    static kapur::Scene* scene();

    ~ScenePlay01MenulisAngkaHasil() override;
    bool init() override;

    // Touches off the keys do nothing; the Back key does nothing.
    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void keyBackClicked() override {}

    virtual void ButtonCloseCallback(kapur::Ref* sender);
    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonCallCallBack(kapur::Ref* sender);
    virtual void ButtonStopCallBack(kapur::Ref* sender);
    virtual void ButtonBintangCallBack(kapur::Ref* sender);
    virtual void ButtonPagarCallBack(kapur::Ref* sender);
    virtual void Button0CallBack(kapur::Ref* sender);
    virtual void Button1CallBack(kapur::Ref* sender);
    virtual void Button2CallBack(kapur::Ref* sender);
    virtual void Button3CallBack(kapur::Ref* sender);
    virtual void Button4CallBack(kapur::Ref* sender);
    virtual void Button5CallBack(kapur::Ref* sender);
    virtual void Button6CallBack(kapur::Ref* sender);
    virtual void Button7CallBack(kapur::Ref* sender);
    virtual void Button8CallBack(kapur::Ref* sender);
    virtual void Button9CallBack(kapur::Ref* sender);

    // Delayed re-enable steps: the three tune keys, and each digit key alone.
    void CallBerhenti();
    void NolBerhenti() { enableDigitKey(0); }
    void SatuBerhenti() { enableDigitKey(1); }
    void DuaBerhenti() { enableDigitKey(2); }
    void TigaBerhenti() { enableDigitKey(3); }
    void EmpatBerhenti() { enableDigitKey(4); }
    void LimaBerhenti() { enableDigitKey(5); }
    void EnamBerhenti() { enableDigitKey(6); }
    void TujuhBerhenti() { enableDigitKey(7); }
    void DelapanBerhenti() { enableDigitKey(8); }
    void SembilanBerhenti() { enableDigitKey(9); }

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    // --- the telephone ------------------------------------------------------------------------
    // Changes the anchor (fractions of the size) without moving the picture on the screen.
    static void setAnchor(kapur::Sprite* sprite, kapur::Vec2 anchor);
    // Every part 130 points above its rest point and every key at its entrance start, see-through.
    void statAwal();
    // The entrance: parts drop in with a bounce, keys slide in; all settled within 0.7 s.
    void animasiAwal();
    // The confetti's endless fall, started once; it is seen only while it is in front.
    void AnimasiHp3();
    void Partikel1(kapur::Node* piece);
    void Partikel2(kapur::Node* piece);
    // The face of each tune, and back to the idle blink.
    void frameAnimasiCall();
    void frameAnimasiBintang();
    void frameAnimasiPagar();
    void AnimasiHpBerhenti();
    void AnimasiHpBerhenti2() { AnimasiHpBerhenti(); }
    // Note flights: call and star tunes (5.9 s), hash tune (5.1 s).
    void animasiNada();
    void animasiNada2();
    // The three motion patterns; each brings the node back to where it started.
    void animasiJump(kapur::Node* node);        // 5.2 s of hops in place
    void animasiMove(kapur::Node* node);        // 5.2 s of little diagonal steps
    void animasiJumpPindah(kapur::Node* node);  // 4.8 s of hops from side to side
    // Confetti in front of the background, and behind it again.
    void ZOrderAwal();
    void ZOrder2Awal();

    // --- for the tests ------------------------------------------------------------------------
    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    kapur::MenuItemImage* key(int index) const { return keys[index]; }
    kapur::MenuItemImage* closeButton() const { return buttonClose; }
    kapur::MenuItemImage* homeButton() const { return buttonHome; }
    kapur::Sprite* backgroundSprite() const { return background; }
    kapur::Sprite* faceSprite() const { return face; }
    kapur::Sprite* tieSprite() const { return tie; }
    kapur::Sprite* note(int index) const { return notes[index]; }
    kapur::Sprite* confettiPiece(int index) const { return confetti[index]; }
    kapur::Animation* idleFaceAnimation() const { return idleAnimation; }
    // The eight character parts in the order right leg, left leg, right hand, left hand, right
    // ear, left ear, body, face; with their rest points and the keys' rest points.
    std::vector<kapur::Sprite*> characterParts() const;
    static std::vector<kapur::Vec2> characterRestPoints();
    static kapur::Vec2 keyRestPoint(int index);

private:
    // The tune keys differ only in these.
    struct Tune {
        const char* sound;
        void (ScenePlay01MenulisAngkaHasil::*face)();
        void (ScenePlay01MenulisAngkaHasil::*notes)();
        float unlockSeconds;
        float faceSeconds;
        void (ScenePlay01MenulisAngkaHasil::*dance)();
    };
    static const Tune kCallTune, kBintangTune, kPagarTune;

    void pressDigitKey(int digit);
    void enableDigitKey(int digit);
    void playTune(kapur::MenuItemImage* pressed, const Tune& tune);
    void runFaceAnimation(kapur::Animation*& kept, const int (*frames)[2], int frameCount);
    kapur::Animation* buildFaceAnimation(const int (*frames)[2], int frameCount, float delayPerFrame) const;
    // The dances: every part and key at once.
    void danceCall();
    void danceBintang();
    void dancePagar();
    // Everything the dances and note flights move, back at rest.
    void restReset();
    // The nodes every dance moves with one pattern: body, face, tie and the fourteen keys.
    std::vector<kapur::Node*> patternNodes() const;
    // Body, face, hands, ears and legs in the order their z-order is restored.
    std::vector<kapur::Node*> characterInDrawingOrder() const;

    kapur::Menu* keypad = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* rightLeg = nullptr;
    kapur::Sprite* leftLeg = nullptr;
    kapur::Sprite* rightHand = nullptr;
    kapur::Sprite* leftHand = nullptr;
    kapur::Sprite* rightEar = nullptr;
    kapur::Sprite* leftEar = nullptr;
    kapur::Sprite* body = nullptr;
    kapur::Sprite* face = nullptr;
    kapur::Sprite* notes[kNoteCount] = {};
    kapur::Sprite* tie = nullptr;
    kapur::Sprite* confetti[kConfettiCount] = {};
    kapur::MenuItemImage* buttonClose = nullptr;
    kapur::MenuItemImage* buttonHome = nullptr;
    kapur::MenuItemImage* keys[kKeyCount] = {};  // digits 0-9, then Call, Stop, Star, #
    // Retained: the last face animation of each tune, and the idle blink for the scene's life.
    kapur::Animation* callAnimation = nullptr;
    kapur::Animation* bintangAnimation = nullptr;
    kapur::Animation* pagarAnimation = nullptr;
    kapur::Animation* idleAnimation = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 digit writing
};
