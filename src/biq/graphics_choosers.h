#pragma once
// The two ways the random choices of the terrain-art rule are made.
#include <cstdint>
#include <vector>
#include "features/seeded_random.h"
#include "biq/terrain_graphics.h"

// A seeded generator: the same seed gives the same choices, so the same map gives the same
// file. Its proportions are those the game's editor showed on real files: coast with
// grassland takes xggc about half the time (49 %) and each other holding sheet about a
// sixth; every other choice is even among the candidates.
class SeededGraphicsChooser : public GraphicsChooser {
public:
    explicit SeededGraphicsChooser(uint32_t seed);
    int chooseSheet(size_t tileIndex, const SheetSet& candidates, bool pureClass) override;
    void chooseDigits(size_t tileIndex, int sheet, const DigitChoices& choices, std::array<int, 4>& digits) override;

private:
    SeededRandom random_;
};

// Replays the choices stored in a real file: its image and sheet bytes, one per tile in record
// order. Where the stored value is not one of the candidates the rule allows, the first
// candidate is taken and the tile is counted as a disagreement.
class ReplayGraphicsChooser : public GraphicsChooser {
public:
    explicit ReplayGraphicsChooser(std::vector<TileGraphics> stored) : stored_(std::move(stored)) {}
    int chooseSheet(size_t tileIndex, const SheetSet& candidates, bool pureClass) override;
    void chooseDigits(size_t tileIndex, int sheet, const DigitChoices& choices, std::array<int, 4>& digits) override;
    int64_t disagreements() const { return disagreements_; }

private:
    std::vector<TileGraphics> stored_;
    int64_t disagreements_ = 0;
};
