package qel.utils;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

/** A picture painted in place of a photograph. Only this class uses AWT, which so loads with the first photo. */
final class PaintedPhoto {
    enum Subject { FACE, LANDSCAPE }

    /** The side of the square in which the subjects are drawn. */
    private static final int CANVAS = 100;
    /** The golden ratio, which keeps the hues of successive pictures far apart. */
    private static final double HUE_STEP = 0.618;

    private final Subject subject;
    private final float hue;

    /** Pictures with different serial numbers have different colours. */
    PaintedPhoto(Subject subject, long serialNumber) {
        this.subject = subject;
        hue = (float)(serialNumber * HUE_STEP % 1);
    }

    void saveAsJpeg(File file, int width, int height) throws IOException {
        System.setProperty("java.awt.headless", "true");
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        Graphics2D canvas = image.createGraphics();
        canvas.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        canvas.scale((double)width / CANVAS, (double)height / CANVAS);
        canvas.setPaint(new GradientPaint(0, 0, shade(0.6f, 0.95f), 0, CANVAS, shade(0.15f, 1)));
        canvas.fillRect(0, 0, CANVAS, CANVAS);
        if (subject == Subject.FACE)
            paintFace(canvas);
        else
            paintLandscape(canvas);
        canvas.dispose();

        if (!ImageIO.write(image, "jpeg", file))
            throw new IOException("this Java runtime cannot write JPEG files");
    }

    private void paintFace(Graphics2D canvas) {
        Color hair = new Color(0x4A2F22);
        canvas.setColor(shade(0.8f, 0.55f));
        canvas.fillOval(14, 74, 72, 60);
        canvas.setColor(hair);
        canvas.fillOval(24, 14, 52, 52);
        canvas.setColor(new Color(0xF2C29B));
        canvas.fillRoundRect(42, 62, 16, 21, 14, 14);
        canvas.fillOval(28, 22, 44, 50);
        canvas.setColor(hair);
        canvas.fillArc(27, 18, 46, 36, 0, 180);
        canvas.fillOval(38, 43, 5, 6);
        canvas.fillOval(57, 43, 5, 6);
        canvas.setStroke(new BasicStroke(2, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        canvas.drawArc(40, 48, 20, 14, 205, 130);
    }

    private void paintLandscape(Graphics2D canvas) {
        canvas.setColor(new Color(0xFFE9A0));
        canvas.fillOval(60, 16, 22, 22);
        canvas.setColor(shade(0.45f, 0.7f));
        canvas.fillPolygon(new int[] {35, 74, 115}, new int[] {90, 46, 90}, 3);
        canvas.setColor(shade(0.6f, 0.5f));
        canvas.fillPolygon(new int[] {-15, 35, 85}, new int[] {90, 30, 90}, 3);
        canvas.setColor(Color.WHITE);
        canvas.fillPolygon(new int[] {35, 45, 39, 35, 31, 25}, new int[] {30, 42, 40, 45, 40, 42}, 6);
        canvas.setColor(new Color(0x3FAE5A));
        canvas.fillOval(30, 76, 110, 50);
        canvas.setColor(new Color(0x2A8F47));
        canvas.fillOval(-40, 80, 120, 50);
    }

    private Color shade(float saturation, float brightness) {
        return Color.getHSBColor(hue, saturation, brightness);
    }
}
