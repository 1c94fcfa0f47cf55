/*
 * The phases a bumper can be in, numbered from 0 to 4.
 */
#pragma once

enum class BumperState { idle = 0, wait = 1, growing = 2, bouncing = 3, shrinking = 4 };
