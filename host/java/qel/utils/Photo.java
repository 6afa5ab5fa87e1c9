package qel.utils;

import java.io.File;
import java.io.IOException;
import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;

/** A camera and a photo library whose pictures are painted on request. A cancelled pick tells the game nothing. */
public final class Photo {
    private static final Sandbox SANDBOX = new Sandbox("Photo");
    private static final String FILE_NAME = "localportrait.jpg";
    private static final String PICTURES_TAKEN = "picturesTaken";

    private Photo() {}

    public static void init() {
        SANDBOX.record("init");
    }

    public static boolean isCameraAvailable() {
        return true;
    }

    public static void takePhoto(float width, float height) {
        SANDBOX.record("takePhoto", width, height);
        pick(PaintedPhoto.Subject.FACE, width, height);
    }

    public static void takeFromLibrary(float width, float height) {
        SANDBOX.record("takeFromLibrary", width, height);
        pick(PaintedPhoto.Subject.LANDSCAPE, width, height);
    }

    private static void pick(PaintedPhoto.Subject subject, float width, float height) {
        SANDBOX.answer(outcome -> {
            if (outcome != Outcome.SUCCESS)
                return;
            try {
                PaintedPhoto photo = new PaintedPhoto(subject, SANDBOX.state().increment(PICTURES_TAKEN));
                photo.saveAsJpeg(new File(IO.getInternalFilesDir(), FILE_NAME), Math.round(width), Math.round(height));
                onTakePhotoSuccess();
            } catch (IOException error) {
                System.err.println("error:Photo.pick, " + error.getMessage());
            }
        });
    }

    private static native void onTakePhotoSuccess();
}
