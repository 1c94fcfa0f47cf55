#pragma once
#include <string>

class StageArtData {
public:
    int stageArtId = -1;
    // The sprite's name in the atlases.
    std::string stageArtSprite;
};
