#include "Render/Texture.h"
