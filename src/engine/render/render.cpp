/*
 * Collects the live drawables of the scene tree, sorts them and paints them into one shared draw
 * list. Gather fills the entries once a frame; PaintEntries can then run again over the same
 * sorted entries when the sprite cache has overflowed.
 */
#include "engine/render/render.h"

#include "engine/base/faults.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"

namespace grove::Render {
namespace {

struct Entry {
    int order;
    float nearness;
    std::size_t placeInTree;
    Drawable* drawable;

    // Lower orders come first, then larger z: a z of 5 is stored as -5 and precedes -2. The place
    // in the tree is unique, so ties keep tree order although std::sort is not stable.
    bool operator<(const Entry& other) const {
        return std::tie(order, nearness, placeInTree) < std::tie(other.order, other.nearness, other.placeInTree);
    }
};

DrawList g_list;
std::vector<Entry> g_entries;
int g_sceneDrawn = 0;

/// Under a drawable that draws its children, only others of that kind are left to the world pass.
void Gather(const Node& node, float z, bool drawnFromAbove) {
    bool drawsChildren = drawnFromAbove;
    for (Component& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(&component);
        // Tests what came from above, not `drawsChildren`, so components of one node do not shut
        // each other out.
        if (!drawable || (drawnFromAbove && !drawable->DrawsChildren())) continue;
        drawsChildren |= drawable->DrawsChildren();
        if (drawable->IsLive()) g_entries.push_back({drawable->SortingOrder(), -z, g_entries.size(), drawable});
    }
    for (const Node& child : node.Children()) {
        if (child.IsActive()) Gather(child, z + child.LocalZ(), drawsChildren);
    }
}

void PaintEntries() {
    const Camera* camera = Camera::Main();
    g_list.Begin(Screen::Size(), camera ? camera->Background() : Color::Hex(0x000000));
    Painter painter(g_list, Screen::DrawnView());
    for (const Entry& entry : g_entries) Guarded("drawing", [&] { entry.drawable->Paint(painter); });
    g_list.End();
}

}  // namespace

const DrawList& DrawWorld() {
    g_entries.clear();
    Gather(SceneTree::Top(), 0, false);
    std::sort(g_entries.begin(), g_entries.end());

    SpriteCache& sprites = g_list.Sprites();
    // Starting afresh costs a few milliseconds, which are better spent between scenes than in the middle of a jump.
    if (std::exchange(g_sceneDrawn, Scenes::LoadCount()) != Scenes::LoadCount()) sprites.Clear();
    PaintEntries();
    // Clearing drops art left from earlier frames; the texture grows only if this frame alone does
    // not fit. Both void the places already handed out, so the frame is painted again.
    for (const auto makeRoom : {&SpriteCache::Clear, &SpriteCache::Grow}) {
        if (!sprites.Overflowed()) break;
        (sprites.*makeRoom)();
        PaintEntries();
    }
    return g_list;
}

int DrawCalls() {
    return g_list.DrawCalls();
}

}  // namespace grove::Render
