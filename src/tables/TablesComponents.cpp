/*
 * Ties the name "CLocalizer" in scene files to its class.
 */
#include "tables/TablesComponents.h"

#include "engine/core/ComponentFactory.h"
#include "tables/CLocalizer.h"

void RegisterTablesComponents() {
    eng::ComponentFactory::Register<CLocalizer>("CLocalizer");
}
