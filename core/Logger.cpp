/*
 * Hands each message unchanged to the platform log, with Log going out as Info.
 */
#include "core/Logger.h"

#include "platform/Log.h"

void Logger::Log(std::string_view message) { platform::Log::Info(message); }

void Logger::Warning(std::string_view message) { platform::Log::Warning(message); }

void Logger::Error(std::string_view message) { platform::Log::Error(message); }
