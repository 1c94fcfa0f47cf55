/*
 * Feedback styles whose fixed numbers HapticManager casts to int when vibrating.
 */
#pragma once

enum class ImpactFeedbackStyle { Heavy = 0, Medium = 1, Light = 2, Rigid = 3, Soft = 4 };
