#pragma once

// Where a burnable prop stands: it must be flamable to catch fire.
enum class FireState { fireproof = 0, flamable = 1, burning = 2, healing = 3, dissolving = 4, dissolved = 5 };
