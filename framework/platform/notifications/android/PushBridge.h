#pragma once

/// Starts the Java part's push service, which then reports to `qel::PushNotification`.
void qel_android_push_init();
