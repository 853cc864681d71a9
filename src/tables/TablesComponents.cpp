#include "tables/TablesComponents.h"

#include "engine/ComponentFactory.h"
#include "tables/CLocalizer.h"

void RegisterTablesComponents() {
    eng::ComponentFactory::Register<CLocalizer>("CLocalizer");
}
