// The player's current selections, shared between scenes that are built fresh on every visit.
// Static members only; never instantiated. None of this is saved: every process starts from the
// initial values.
#pragma once
#include <cstdint>

class CustomVar {
public:
    CustomVar() = delete;

    // Module numbers: the activity a value of kategoriSelected names, and its "used%d" key.
    static constexpr int32_t VAR_MENULIS_ANGKA = 1;        // digit writing
    static constexpr int32_t VAR_MENULIS_HURUF_BESAR = 2;  // uppercase letters
    static constexpr int32_t VAR_MENULIS_HURUF_KECIL = 3;  // lowercase letters
    static constexpr int32_t VAR_MENULIS_WARNA = 4;        // colour names
    static constexpr int32_t VAR_MENULIS_BUAH = 5;         // fruit names
    static constexpr int32_t VAR_MENULIS_HEWAN = 6;        // animal names

    // Current module number 1-6; 0 until the menu opens an activity.
    static int32_t kategoriSelected;
    // Character being traced: letters 1-26 (A/a to Z/z), digits 0-9 (10 while the digit scene
    // closes after the 9). Kept between visits; each activity sets it on its way in.
    static int32_t abjad;
    // 1-based item picked in an item chooser (colours 1-8, fruits and animals 1-10).
    static int32_t itemSelected;
};
