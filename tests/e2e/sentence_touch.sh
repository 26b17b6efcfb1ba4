#!/usr/bin/env bash
exec bash "$(dirname "$0")/sentence.sh" touch
