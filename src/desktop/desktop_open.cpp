// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_open.h"

#include <gio/gio.h>

// Turns the path into a URI, which GIO opens with the default application; only success or failure
// is kept, not the error's text.
bool open_with_desktop_application(const std::string& path) {
    GFile* file = g_file_new_for_path(path.c_str());
    gchar* uri = g_file_get_uri(file);
    g_object_unref(file);
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    if (error) g_error_free(error);
    return launched;
}
