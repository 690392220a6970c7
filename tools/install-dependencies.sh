#!/bin/sh
# Installs every Debian package the build, the tests and the desktop program need.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build clang libclang-rt-14-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  nlohmann-json3-dev libcli11-dev libxlsxwriter-dev \
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libxkbcommon-dev libgl1-mesa-dev \
  xvfb xauth xdotool imagemagick poppler-utils ccache \
  libopenturns-dev zlib1g-dev unzip fonts-liberation2 \
  pybind11-dev python3-dev python3-numpy python3-distributed python3-pytest
