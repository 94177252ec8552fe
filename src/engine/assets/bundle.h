#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// Scenes, levels and prefabs that are stored together.
class Bundle {
public:
    struct Tree {
        std::string name;
        std::string file;  ///< Its source, for messages.
        std::string json;
        bool isScene = false;
    };

    /// The plain resource with the first scene and the prefabs that belong to no one bundle.
    static constexpr const char* SHARED = "trees/shared";
    /// Every tree, plain. Only in the assets that are packed for the tests.
    static constexpr const char* EVERYTHING = "trees/everything";

    static std::string Encode(const std::vector<Tree>& trees);
    /// Encoded bytes whose checksum line is made anew for what follows it: tools that damage bundles on purpose
    /// use it so that the damage reaches past the checksum.
    static std::string Reseal(std::string_view bytes);
    /// Adds the trees to the `Library`, where each is parsed when first used. Zero bytes may follow the encoded
    /// bytes. Throws `ContentError` when they are damaged, and then adds nothing.
    static Bundle FromBytes(std::string_view bytes);
    /// The same from a resource that is not enciphered.
    static Bundle FromResource(std::string_view name);

    bool Holds(std::string_view name) const;
    const std::vector<std::string>& SceneNames() const { return m_sceneNames; }

private:
    std::vector<std::string> m_names;
    std::vector<std::string> m_sceneNames;
};

}  // namespace grove
