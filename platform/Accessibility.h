#pragma once
// What a screen reader is told of the layer's own kinds of control: the role
// it announces, and for speed buttons whether one is down.

// Installs the layer's accessibility factory; TApplication calls it once.
void InstallLayerAccessibility();
