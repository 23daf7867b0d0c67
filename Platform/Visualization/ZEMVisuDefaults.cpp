/*
 * Keeps the session's settings in one static struct, built at first use, which the getters and
 * setters share. Values are stored as given, so callers must keep them in range. The background
 * mode is a constant outside the struct.
 */
#include "ZEMVisuDefaults.h"

namespace {
struct Defaults {
  int rgb[3] = {51, 51, 102};
  int antiAliasing = 0;
  int ambient = 1;
  // In order: diffuse and ambient, specular, shininess; the getters and ZEMSetDefaultMaterial rely
  // on these positions.
  float material[3] = {0.6f, 0.4f, 30.0f};
};

Defaults& The() {
  static Defaults defaults;
  return defaults;
}
}  // namespace

int ZEMGetColorBackgroundMode() { return 1; }

void ZEMGetBackgroundRGB(int& red, int& green, int& blue) {
  red = The().rgb[0];
  green = The().rgb[1];
  blue = The().rgb[2];
}

void ZEMSetBackgroundRGB(int red, int green, int blue) {
  The().rgb[0] = red;
  The().rgb[1] = green;
  The().rgb[2] = blue;
}

int ZEMGetFullSceneAntiAliasingMode() { return The().antiAliasing; }
void ZEMSetFullSceneAntiAliasingMode(int mode) { The().antiAliasing = mode; }
int ZEMGetAmbientActivation() { return The().ambient; }
void ZEMSetAmbientActivation(int on) { The().ambient = on; }
float ZEMGetDiffuseAmbientCoefficient() { return The().material[0]; }
float ZEMGetSpecularCoefficient() { return The().material[1]; }
float ZEMGetShininess() { return The().material[2]; }

void ZEMSetDefaultMaterial(float diffuseAmbient, float specular, float shininess) {
  The().material[0] = diffuseAmbient;
  The().material[1] = specular;
  The().material[2] = shininess;
}

// A fresh struct brings back the initializers above, so a new setting needs its start value only
// there.
void ZEMResetVisuDefaults() { The() = Defaults(); }
