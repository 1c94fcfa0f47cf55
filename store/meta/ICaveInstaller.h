#pragma once

// Builds and clears the doll-house cave floors.
class ICaveInstaller {
public:
    virtual ~ICaveInstaller() = default;
    virtual void RemoveCaves() = 0;
    virtual void InstallCave(int caveIndex) = 0;
};
