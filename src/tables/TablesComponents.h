#pragma once
// Registers the tables layer's components with the component factory, so that scene and
// template files can name them. Called once at start-up.
void RegisterTablesComponents();
