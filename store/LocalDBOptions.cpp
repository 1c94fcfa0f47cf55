/*
 * Supplies the fallback content folder and app version; a build that defines either macro replaces
 * its value.
 */
#include "store/LocalDBOptions.h"

#ifndef SANDPATH_CONTENT_DIR
#define SANDPATH_CONTENT_DIR "content"
#endif
#ifndef SANDPATH_APP_VERSION
#define SANDPATH_APP_VERSION "1.0"
#endif

std::filesystem::path LocalDBOptions::BuiltContentFolder() { return SANDPATH_CONTENT_DIR; }

std::string LocalDBOptions::BuildAppVersion() { return SANDPATH_APP_VERSION; }
