// Always returns 0 and neither reads nor changes any state.
int zem_application_frame_placeholder() { return 0; }
