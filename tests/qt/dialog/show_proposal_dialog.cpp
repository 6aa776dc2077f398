// SPDX-License-Identifier: GPL-2.0-or-later
// Shows the proposal dialog on its own, again after each accepted proposal, and prints what it
// handed over; ends once the dialog is cancelled.
#include "qt/forms/proposal.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/guarded_application.h"
#include "qt/toolkit/windows1252.h"

#include <cstdio>

int main(int argc, char** argv) {
    vorla::qt::ApplySystemStyle();
    vorla::qt::TGuardedApplication qt(argc, argv);
    vorla::qt::TApplication application;
    application.CreateForm(vorla::qt::Form3);
    while (vorla::qt::Form3->ShowModal() == vorla::mrOk) {
        const QByteArray shown = vorla::qt::FromWin1252(vorla::Proposal).toUtf8();
        std::printf("Proposal: [%s]\n", shown.constData());
        std::fflush(stdout);
    }
    std::puts("Cancelled");
    return 0;
}
