// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleEvent;

namespace Rimwise {

// Registers, once, how assistive technology sees the lamp, the seven-segment
// readout and the dial gauge: their roles, states and values. Each of these
// controls calls it when it is created.
void installInstrumentAccessibility();

// Sends an instrument's accessibility event (a state or value change). Qt
// passes events on only while assistive technology is listening; a listener
// installed here sees every event, which lets tests check what is announced.
void sendInstrumentEvent(QAccessibleEvent *event);
using InstrumentEventListener = void (*)(QAccessibleEvent *event);
// Installs a listener (nullptr for none) and returns the previous one.
InstrumentEventListener setInstrumentEventListener(InstrumentEventListener listener);

} // namespace Rimwise
