#pragma once

#include "engine/scene/component.h"

namespace grove {

class Painter;

/// Changes how a canvas draws its node and all under it, and nothing that the game reads.
class Dresser : public Component {
public:
    virtual void Dress(Painter&) const {}
};

}  // namespace grove
