# Web export (sourced by bench/run.sh): the sample boards' pages with their spoken MP3 sounds,
# per board; the share of that time spent synthesizing the texts (the same texts spoken to
# memory alone), and the export without sounds for comparison.
run bench_export
whole=$(time_of "$build/bench/bench_export.json" BM_WebExport/iterations:5)
silent=$(time_of "$build/bench/bench_export.json" BM_WebExportSenseSons/iterations:10)
tts=$(time_of "$build/bench/bench_export.json" BM_SintesiSola/iterations:5)
boards=$(python3 -c 'import json,sys
d=json.load(open(sys.argv[1]))
print(int(next(b["boards"] for b in d["benchmarks"] if b["name"].startswith("BM_WebExport/"))))' \
  "$build/bench/bench_export.json")
figure web_export_per_board_ms "$(python3 -c "print(round($whole/$boards,1))")" ms "- (sound files $(python3 -c "print(round(100*($whole-$silent)/$whole))")% of it, of which text-to-speech $(python3 -c "print(round(100*$tts/$whole))")% and MP3 encoding and writing the rest; without sounds $(python3 -c "print(round($silent/$boards,1))") ms)"
