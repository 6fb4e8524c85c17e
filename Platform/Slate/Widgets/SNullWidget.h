#pragma once
// SNullWidget::NullWidget: the one empty widget, of no size, that fills empty slots.

#include "Slate/Layout/Children.h"
