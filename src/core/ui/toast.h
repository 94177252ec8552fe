#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace grove {

class Label;
class Widget;

/// A short message that drops in from above the screen and leaves by itself, also while the game is paused.
/// Prefab "ui/toast".
class Toast final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces a message that still shows, and starts over.
    void Show(std::string_view message);

private:
    void OnBuild() override;

    Ref<Label> m_text;
    float m_startPosNoVideo = 0;  ///< Its resting height above its anchor.
};

}  // namespace grove
