/*
 * Gives the hand states fixed numbers, with zero meaning off.
 */
#pragma once

enum class TutHand { off = 0, hand = 1, pickaxe = 2, shovel = 3 };
