#pragma once

namespace grove {

// For a sprite or a box collider. The other side stays as it is.

void SetWidth(auto& sized, float width) {
    sized.SetSize({width, sized.Size().y});
}

void SetHeight(auto& sized, float height) {
    sized.SetSize({sized.Size().x, height});
}

}  // namespace grove
