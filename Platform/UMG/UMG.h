#pragma once
// The whole UMG area in one include.

#include "UMG/Border.h"
#include "UMG/BoxPanel.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/CheckBox.h"
#include "UMG/ContentSlot.h"
#include "UMG/EditableTextBox.h"
#include "UMG/Image.h"
#include "UMG/ScrollBox.h"
#include "UMG/SizeBox.h"
#include "UMG/TextBlock.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "Viewport/GameViewportClient.h"
#include "Viewport/SlateBlueprintLibrary.h"
