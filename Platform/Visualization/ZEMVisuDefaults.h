#pragma once
#include "ZEMVisualizationExport.h"

// The visualization settings of the session that a new view starts from,
// as the user's options set them: the background (0 to 255 a component)
// and the background mode that shows it as a plain colour, the full-scene
// anti-aliasing mode (0 none, 1 to 5 more and more samples), the ambient
// light's activation and the default material. Tests set them.
ExportedByZEMVisualization int ZEMGetColorBackgroundMode();
ExportedByZEMVisualization void ZEMGetBackgroundRGB(int& red, int& green, int& blue);
ExportedByZEMVisualization void ZEMSetBackgroundRGB(int red, int green, int blue);
ExportedByZEMVisualization int ZEMGetFullSceneAntiAliasingMode();
ExportedByZEMVisualization void ZEMSetFullSceneAntiAliasingMode(int mode);
ExportedByZEMVisualization int ZEMGetAmbientActivation();
ExportedByZEMVisualization void ZEMSetAmbientActivation(int on);
ExportedByZEMVisualization float ZEMGetDiffuseAmbientCoefficient();
ExportedByZEMVisualization float ZEMGetSpecularCoefficient();
ExportedByZEMVisualization float ZEMGetShininess();
ExportedByZEMVisualization void ZEMSetDefaultMaterial(float diffuseAmbient, float specular, float shininess);
// Back to the values of a new session.
ExportedByZEMVisualization void ZEMResetVisuDefaults();
