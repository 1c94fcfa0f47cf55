#pragma once

enum class Quality { High = 0, Medium = 1, Low = 2 };

// The device's thermal status, as the platform reports it.
enum class ThermalStatus { None = 0, Light = 1, Moderate = 2, Severe = 3, Critical = 4, Emergency = 5, Shutdown = 6 };
