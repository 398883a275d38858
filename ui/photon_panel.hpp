// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class PhotonDetector;
class QCheckBox;
class QLabel;
class QTimer;
class QPushButton;
class QSlider;
class QSpinBox;

// The controls of "Photons un par un", in a window of its own beside the
// main one: the rate on a logarithmic scale from 1 to 100,000 photons a
// second, pause, one photon, clear, the seed; the count, chi-squared per
// degree of freedom against the pattern, and the share of the light
// beyond the view.
class PhotonPanel : public QDialog {
    Q_OBJECT
public:
    PhotonPanel(PhotonDetector& detector, QWidget* parent = nullptr);

    // The texts follow the detector's count.
    void showCount();

    QSlider* rate;
    QLabel* rateValue;
    QPushButton* pause;
    QPushButton* onePhoton;
    QPushButton* clear;
    QSpinBox* seed;
    QLabel* count;
    QLabel* chiSquare;
    QLabel* beyond;
    // For a screen reader: the count and chi-squared said when asked, and
    // every few seconds while photons arrive if so chosen (off at first).
    QPushButton* tellCount;
    QCheckBox* tellWhileRunning;
    QPushButton* closeButton;
    std::function<void(const QString&)> announce = [](const QString&) {};
    // What is said: "1 234 photons, khi deux par degré de liberté 1,02".
    QString spokenCount() const;
    static constexpr int kTellEveryMilliseconds = 5000;

    // The slider's steps: a tenth of a decade each, 1 to 100,000 a second.
    static constexpr int kStepsPerDecade = 10;
    static double rateAt(int position);

private:
    void showRate();
    PhotonDetector& detector_;
    QTimer* telling_;
};
