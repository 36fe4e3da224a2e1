// The tool bar "RIBBON" along the top of the frame: the caption picture in its sunken frame
// and fourteen picture buttons, in the groups File, Edit, View, Accessories and Help, that
// repeat the most used menu items. A button triggers its menu item's action, so it runs the
// same command and is enabled exactly while that command is. The bar does not decide whether
// it is shown: the frame shows and hides it (the Tool Bar command, and the bar settings once
// at start-up); the user cannot close it.
#pragma once

#include "resources/QuorvaCommands.h"

#include <QWidget>

#include <array>

namespace quorvane {

class FrameWindow;
class PictureButton;

class ToolBar final : public QWidget {
    Q_OBJECT
  public:
    struct Button {
        int Control; // the button's number, also its objectName; its pictures are
                     // Control + 1000, + 3000 and + 5000
        int X;       // left edge in dialog units
        int Command; // the frame command, the same as the menu item's
    };
    // In the order of the bar; the wider steps in X separate the groups.
    static constexpr std::array<Button, 14> Buttons{{
        {311, 93, CmdOpen},
        {312, 108, CmdSaveAs},
        {307, 123, CmdPrintSetup},
        {315, 138, CmdExport}, // File
        {313, 162, CmdEditVariables},
        {314, 177, CmdParameters}, // Edit
        {306, 201, CmdPaymentTable},
        {319, 216, CmdMortgageTable},
        {323, 231, CmdBalanceChart},
        {305, 246, CmdSchedule},
        {309, 261, CmdPcStatus}, // View
        {308, 285, CmdCalculator},
        {322, 300, CmdCompanion}, // Accessories
        {304, 324, CmdHelpIndex}, // Help
    }};

    // The buttons and the black 2-pixel line under them.
    static constexpr int Height = 28;
    static constexpr QSize ButtonSize{24, 22};
    static constexpr QSize CaptionSize{136, 17};

    // Pixels from the bar's dialog units: its 8-point font has an average character width
    // of 7 pixels, and a horizontal dialog unit is a quarter of that (rounded as MulDiv does).
    static constexpr int PixelsFromDialogUnits(int units) { return (units * 7 + 2) / 4; }

    explicit ToolBar(FrameWindow& frame, QWidget* parent = nullptr);

    PictureButton* button(int control) const;
    // The caption picture (303): it shows the product's name and does nothing.
    PictureButton* caption() const { return m_caption; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    FrameWindow& m_frame;
    PictureButton* m_caption;
    QRect m_captionFrame;
};

// Makes the tool bar and hands it to the frame, which places it and shows or hides it.
ToolBar* InstallToolBar(FrameWindow& frame);

} // namespace quorvane
