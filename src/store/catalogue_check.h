#pragma once

namespace grove {

class LoaderConfig;
struct StoreConfig;

/// What `pack` demands of the store's catalogue and of the other content that names skins. Throws `ContentError`.
void CheckCatalogue(const StoreConfig& store, const LoaderConfig& loader);

}  // namespace grove
