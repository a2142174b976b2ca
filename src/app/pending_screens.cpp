// Temporary until account creation and the tutorial are built.
#include "app/plumora.h"

void Plumora::show_create_account() {}
void Plumora::show_tutorial() { show_dashboard(); }
