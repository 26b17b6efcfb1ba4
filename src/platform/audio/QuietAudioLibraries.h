#pragma once

// ALSA reports on standard error every device PortAudio probes and cannot open (HDMI outputs,
// absent cards, a JACK server that is not running); none of that is an error of ours.
// Call before Pa_Initialize.
void quietAudioLibraries();
