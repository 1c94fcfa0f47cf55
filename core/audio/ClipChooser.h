#pragma once
#include <string>
#include <vector>

// Picks the next clip of a list from the sound stream, never the one the
// source holds while another exists. One draw per choice, so a list made
// only of the current clip cannot keep it drawing.
class ClipChooser {
public:
    // An index into `clips`, or -1 for an empty list.
    static int Choose(const std::vector<std::string>& clips, const std::string& current);
};
