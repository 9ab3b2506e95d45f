#pragma once

// One pass of drawing the world map into the screen image, as the editor's
// loop and the render command both do: the view (0), the decorations (2), the
// provinces (4), then the overlays (3). Map is the renderer or anything that
// draws by layer like it.
inline constexpr int kMapDrawOrder[] = {0, 2, 4, 3};

template <class Map>
void DrawMapLayers(Map& map)
{
    for (int layer : kMapDrawOrder)
        map.Draw(layer);
}
