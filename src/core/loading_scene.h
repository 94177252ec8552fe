#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace grove {

class Slider;

/// Loads the catalogue and the saved progress, starts the online services, and opens the first scene once the bundles
/// and the remote configuration are ready.
class LoadingScene final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnStart() override;

    std::string ReadCatalogue() const;
    void OnLoadResourceComplete() { m_resourceComplete = true; }
    void DoProgress(float value, float seconds, Callback<> onComplete = {});
    Routine IComplete();
    bool IsReady() const;
    void OpenFirstScene();

    Ref<Slider> m_process;
    std::string m_storeConfig;  ///< The resource that holds the store catalogue.

    bool m_resourceComplete = false;
    double m_startTime = 0;
    Tween m_tweener;
};

}  // namespace grove
