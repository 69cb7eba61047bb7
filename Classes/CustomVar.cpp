/*
 * Defines the shared selections; tracing starts at the first letter.
 */
#include "CustomVar.h"

int32_t CustomVar::kategoriSelected = 0;
int32_t CustomVar::abjad = 1;
int32_t CustomVar::itemSelected = 0;
