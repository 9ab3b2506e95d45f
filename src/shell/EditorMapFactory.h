#pragma once

#include <memory>

class IEditorMap;

// Creates the world map of the data directory and loads its tables; null
// when they cannot be loaded (the editor then shows "Failed to Initialize the
// Map" and ends).
std::unique_ptr<IEditorMap> CreateEditorMap();
