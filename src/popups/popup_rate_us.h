#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace grove {

class Image;

/// Five stars to tap. A good rating leads on to the game's page in the store.
class PopupRateUs final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr int STARS = 5;

    void OnBuild() override;
    void OnEnable() override { Init(); }
    void Init();
    void LightStars(int count);
    void Choose(int stars);
    static Routine Rate(int stars);

    void Star1Onclick() { Choose(1); }
    void Star2Onclick() { Choose(2); }
    void Star3Onclick() { Choose(3); }
    void Star4Onclick() { Choose(4); }
    void Star5Onclick() { Choose(5); }
    void OkOnclick();
    void CloseOnclick();

    Ref<Node> m_content1;  ///< The page with the stars.
    Ref<Node> m_content2;  ///< A thank-you page, kept hidden.
    std::vector<Ref<Image>> m_stars;
};

}  // namespace grove
