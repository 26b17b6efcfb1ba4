# Speech: from LlegirAsync to the first sample handed to the audio device (eSpeak NG through
# PortAudio; machines without a sound server get the null sink of scripts/sound-server.sh).
source "$root/scripts/sound-server.sh"
run bench_speech
first=$(time_of "$build/bench/bench_speech.json" BM_SpeechFirstSample/iterations:30/manual_time)
figure speech_first_sample_ms "$(python3 -c "print(round($first,2))")" ms 50
