# Speech: from activation's entry for a cell to the first non-silent sample handed to the audio
# device (eSpeak NG through PortAudio; machines without a sound server get the null sink of
# scripts/sound-server.sh); then the same with Festival's natural Catalan voice after a load
# (readings made ahead), beside the same choices with nothing made ahead, and Festival's
# real-time factor. The program prints its own figure lines.
source "$root/scripts/sound-server.sh"
"$build/bench/bench_speech" | grep -E '^[a-z0-9_]+ ' || echo "bench_speech: no figures" >&2
