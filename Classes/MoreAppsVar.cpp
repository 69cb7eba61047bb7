/*
 * Holds the package ids in strip order; the array size is fixed, so an entry left out would become
 * a null pointer.
 */
#include "MoreAppsVar.h"

const char* const MoreAppsVar::androidPackages[MoreAppsVar::totalMoreApps] = {
    "com.tamarek.belajarhitung",   "com.tamarek.mewarnai",        "com.tamarek.tebakhewan",
    "com.tamarek.lagu_anak",       "com.tamarek.puzzle_buah",     "com.tamarek.mengenal_bentuk",
    "com.tamarek.belajar_membaca", "com.tamarek.kuis_warna",      "com.tamarek.cerita_anak",
    "com.tamarek.piano_anak",
};
