#pragma once

#include "engine/scene/component.h"

namespace grove {

class Label;
class NativeAdHolder;

/// Writes the texts of its holder's ad into the labels of a canvas.
class NativeAdTile final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowAd();

    Ref<NativeAdHolder> m_adHolder;
    Ref<Label> m_headline;
    Ref<Label> m_body;
    Ref<Label> m_callToAction;
};

}  // namespace grove
