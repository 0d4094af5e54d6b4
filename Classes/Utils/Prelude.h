#pragma once

#include "Core/Counted.h"
#include "Core/Geometry.h"
#include "Scene/Node.h"
#include "Widgets/ColourLayer.h"
#include "Widgets/Label.h"
#include "Widgets/NineSlice.h"
#include "Widgets/Sprite.h"

// The engine's everyday names, which the game uses unqualified.
using engine::Alignment;
using engine::Colour;
using engine::ColourLayer;
using engine::Counted;
using engine::kBlack;
using engine::kBottomCentre;
using engine::kBottomLeft;
using engine::kBottomRight;
using engine::kCentre;
using engine::Key;
using engine::kMiddleLeft;
using engine::kMiddleRight;
using engine::kTopLeft;
using engine::kTransparent;
using engine::kWhite;
using engine::Label;
using engine::make;
using engine::NineSlice;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Shared;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::VerticalAlignment;
using engine::Weak;
