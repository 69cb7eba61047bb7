// Every timed action: base classes, interval, instant and easing actions.
#pragma once
#include "kapur/action.h"
#include "kapur/actions_ease.h"
#include "kapur/actions_instant.h"
#include "kapur/actions_interval.h"
