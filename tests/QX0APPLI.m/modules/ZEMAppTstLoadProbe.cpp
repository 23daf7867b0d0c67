// Test module with no content: loading it is what the library checks see.
extern "C" __attribute__((visibility("default"))) int ZEMAppTstLoadProbe() { return 1; }
